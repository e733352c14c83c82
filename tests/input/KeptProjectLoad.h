#pragma once
// A project file read once and loaded again from memory: the tests that start
// many calculations from the same example spend most of their time reading
// and parsing it (and its member catalogue) otherwise.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/LoadProject.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

class KeptProjectLoad {
public:
    explicit KeptProjectLoad(std::string path) : m_path(std::move(path)) {}

    // The file into the document the first time; after that what a load of
    // it does: a reset, the file's records and unit system committed over
    // it, the document's output choices and member catalogue those of the
    // file. The file's records replace every input record the reset would
    // fill from the default and catalogue files, so only what lies outside
    // them is reset: the results and the check states.
    [[nodiscard]] LoadStatus load(ProjectDocument& document) {
        if (!m_records) {
            const LoadStatus status = testsupport::LoadProjectFile(document, m_path);
            if (status != LoadStatus::Ok)
                return status;
            m_records = std::make_unique<ProjectRecords>();
            captureProjectRecords(*m_records, document.m_itemSelection);
            m_units = g_UnitSystem;
            m_catalog = std::make_unique<SMemberSection[]>(kMaxCatalogMembers);
            std::memcpy(m_catalog.get(), document.m_memberCatalog, sizeof document.m_memberCatalog);
            m_catalogCount = document.m_memberCatalogCount;
            return status;
        }
        ClearCalculationResults();
        std::memset(g_CheckState, 0, sizeof g_CheckState);
        g_CurrentCheck = 0;
        document.ResetOutputSelection();
        commitProjectRecords(*m_records, document.m_itemSelection);
        g_UnitSystem = m_units;
        std::memcpy(document.m_memberCatalog, m_catalog.get(), sizeof document.m_memberCatalog);
        document.m_memberCatalogCount = m_catalogCount;
        return LoadStatus::Ok;
    }

private:
    std::string m_path;
    std::unique_ptr<ProjectRecords> m_records;
    int m_units = 0;
    std::unique_ptr<SMemberSection[]> m_catalog;
    int m_catalogCount = 0;
};
