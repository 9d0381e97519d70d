// lib/report grows here.
