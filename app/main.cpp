/*
 * Runs the application object and returns its result as exit status.
 */
#include "app/CTimerApp.h"

int main(int argc, char** argv) { return velmora::CTimerApp().Run(argc, argv); }
