#include "app/mainwindow/layouts/FullCanvas.h"

#include <cmath>

