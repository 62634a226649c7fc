#include "sim/RadioModel.h"
