#pragma once
// A scratch folder with a stand-in viewer that records its arguments, and a
// recording message sink, for the launcher and driver tests.

#include "platform/Messages.h"
#include "tests/support/RecordingMessages.h"

#include <string>

class ViewerScratch {
public:
    ViewerScratch();
    ~ViewerScratch();
    ViewerScratch(const ViewerScratch&) = delete;
    ViewerScratch& operator=(const ViewerScratch&) = delete;

    const std::string& folder() const { return m_folder; }
    // The common-files folder that the tests hand to the launcher.
    std::string commonFiles() const { return m_folder + "/common"; }
    std::string viewerPath() const;
    // Puts an executable viewer in place that writes its arguments, one a
    // line, to argsPath(); executable false leaves a plain file.
    void installViewer(bool executable = true) const;
    std::string argsPath() const { return viewerPath() + ".args"; }
    // Waits up to five seconds for the viewer's record.
    std::string waitForArgs() const;

    halvane::RecordingMessages messages;

private:
    std::string m_folder;
};
