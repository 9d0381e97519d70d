// lib/xls grows here.
