// data/ui grows here.
