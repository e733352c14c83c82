#pragma once
// The shell's modal prompts (dialogs and file choosers) behind one seam, so
// that tests can answer them without a user. Message boxes go through the
// platform message service instead.

#include <QString>

class QDialog;
class QWidget;

namespace halvane {

struct FileDialogRequest {
    bool save = false;
    QString caption;       // empty: the platform's default caption
    QString folder;        // initial folder
    QString fileName;      // proposed file name (save only)
    QString filter;        // "text|patterns|text|patterns||", patterns separated by ';'
    QString defaultSuffix; // appended to a typed name without one (save only)
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Runs a dialog modally; QDialog::Accepted or Rejected.
    virtual int runDialog(QDialog& dialog);
    // The chosen path, or empty when the user cancelled.
    virtual QString chooseFile(QWidget* parent, const FileDialogRequest& request);
};

// Qt's file chooser reads every file name as UTF-8 and makes each byte of a
// name that is not (CP932 on a shared folder) U+FFFD: the name it gives back
// no longer names the file chosen, and two such names name one file. True,
// after saying so, when `path` is such a name (U+FFFD in it, and no file of
// that very name): the caller then neither reads nor writes it. Command line
// and desktop give the name as it is.
bool RefuseNameLostByChooser(const QString& path);

// A filter of the form "text|patterns|...||" in Qt's form "text (patterns);;...".
QString QtFileFilter(const QString& filter);

} // namespace halvane
