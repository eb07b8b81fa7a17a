/* Menu numbers for scripts under test, two plain and one computed. */
#define ID_MENU 7
#define ID_OPEN 100
/* 100 + 16 is 116, and | 1 makes 117. */
#define ID_MIXED (ID_OPEN + 0x10) | 1
