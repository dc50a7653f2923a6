// Key tables that two compact families share: Yelk's and Xuno's labels,
// Jarv's and Hosk's keys, Glent's and Fyro's keys.
#pragma once

#include "app/mainwindow/layouts/KeyLabels84.h"
#include "app/mainwindow/layouts/Keys68.h"
#include "app/mainwindow/layouts/Keys82.h"
