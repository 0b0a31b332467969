// Precompiled for the test executable, beside the standard headers: the test framework.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
