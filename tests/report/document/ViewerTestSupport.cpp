/*
 * Gives a test a temporary folder and a message sink for as long as the ViewerScratch lives, with
 * a shell script in the viewer's place. installViewer writes the script, the launcher runs it, and
 * waitForArgs polls for the record it leaves.
 */
#include "ViewerTestSupport.h"

#include "platform/Files.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

ViewerScratch::ViewerScratch() {
    EXPECT_TRUE(halvane::process::MakeTempFolder("viewer-test-", m_folder));
    halvane::SetMessageSink(&messages);
}

ViewerScratch::~ViewerScratch() {
    // The sink points at a member, so it is withdrawn before that member is destroyed.
    halvane::SetMessageSink(nullptr);
    fs::remove_all(m_folder);
}

std::string ViewerScratch::viewerPath() const { return commonFiles() + "/RBN/VANTIR/MIREL.EXE"; }

void ViewerScratch::installViewer(bool executable) const {
    fs::create_directories(commonFiles() + "/RBN/VANTIR");
    // The record is written under a .tmp name and then renamed, so argsPath() appears only when
    // complete and the polling cannot read half of it.
    std::ofstream(viewerPath()) << "#!/bin/sh\n"
                                   "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && "
                                   "mv \"$0.tmp\" \"$0.args\"\n";
    fs::permissions(viewerPath(), executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

std::string ViewerScratch::waitForArgs() const {
    for (int i = 0; i < 500 && !fs::exists(argsPath()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string text;
    EXPECT_TRUE(halvane::files::ReadWholeFile(argsPath(), text));
    return text;
}
