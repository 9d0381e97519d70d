// The data module grows here.
