// The drawing-file test helpers of the drawing toolkit's tests, shared by the figure tests.
#include "draw/DxfTestSupport.cpp"
