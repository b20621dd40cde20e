#pragma once
#include "ExtCtrls.h"
