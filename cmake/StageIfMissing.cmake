# cmake -DFROM=file -DTO=file -P StageIfMissing.cmake: copies FROM to TO only when TO does not exist,
# so that a file the program has since written (the account-set list) survives every rebuild.
if(NOT DEFINED FROM OR NOT DEFINED TO)
  message(FATAL_ERROR "StageIfMissing: FROM and TO are required")
endif()
if(NOT EXISTS "${TO}")
  get_filename_component(dir "${TO}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${FROM}" "${TO}.staging")
  file(RENAME "${TO}.staging" "${TO}")
endif()
