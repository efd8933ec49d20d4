// The report viewer's entry point: hands over to the viewer application at once.
#include "viewer/VekviewApp.h"

int main(int argc, char** argv) { return vek::view::RunVekview(argc, argv); }
