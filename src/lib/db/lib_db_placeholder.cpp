// lib/db grows here.
