#include "support/every_level.h"
