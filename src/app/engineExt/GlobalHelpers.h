#pragma once
// The global helper functions of the views and managers, in one include: texts, numbers
// players read, random draws, image addresses, label fitting, files and tables.

#include "app/engineExt/FileHelpers.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/engineExt/RecordLists.h"
#include "app/engineExt/TextHelpers.h"
