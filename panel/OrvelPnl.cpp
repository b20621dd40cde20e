#include "OrvelPnl.h"
