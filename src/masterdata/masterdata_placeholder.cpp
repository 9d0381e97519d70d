// masterdata grows here.
