// lib/grid grows here.
