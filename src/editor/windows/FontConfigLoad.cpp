/*
 * Defines TFontConfigLoad's constructor as the default, doing nothing more.
 */
#include "FontConfigLoad.h"

TFontConfigLoad::TFontConfigLoad() = default;
