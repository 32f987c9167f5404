/*
 * Leaves the whole test program's entry point to one registry macro.
 */
#include "TestRegistry.h"

KAVRA_TEST_CLASSES_MAIN()
