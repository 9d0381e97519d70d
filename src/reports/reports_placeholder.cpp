// reports grows here.
