#pragma once
// The report-section fixture under the name the substructure chapters' tests
// use, with the headers they read.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "tests/report/sections/SectionDocumentTest.h"
#include "tests/support/Golden.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// The substructure chapters' tests read the same fixture by this name.
using ReportSectionTest = SectionDocumentTest;
