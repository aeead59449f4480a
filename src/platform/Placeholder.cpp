// Defines one global integer, set to zero, and nothing else.
int tartletPlatformPlaceholder = 0;
