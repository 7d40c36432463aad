// Command-line options of the swordsman executable (filled in by the runner).
