// documents grows here.
