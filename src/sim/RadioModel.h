// The models of the radio family the simulator can play (see productdata/MODELS.md).
#pragma once
