// lib/dataset grows here.
