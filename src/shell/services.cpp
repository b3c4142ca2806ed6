#include "shell/services.h"
