#pragma once
// The load and crane screens behind the record-editing protocol: each runner
// shows its dialog on the copy the command hands it and gives the copy back
// on OK.

#include "data/input/InputCommands.h"

class QWidget;

class TLoadDialogRunner : public RecordDialog<STLoad> {
public:
    // kind 0 old, 1 A, 2 B.
    TLoadDialogRunner(int kind, QWidget* parent) : m_kind(kind), m_parent(parent) {}
    bool DoModal(STLoad& data) override;

private:
    int m_kind;
    QWidget* m_parent;
};

class LLoadDialogRunner : public RecordDialog<SLLoad> {
public:
    LLoadDialogRunner(int kind, QWidget* parent) : m_kind(kind), m_parent(parent) {}
    bool DoModal(SLLoad& data) override;

private:
    int m_kind;
    QWidget* m_parent;
};

class CrawlerCraneDialogRunner : public RecordDialog<SCrawlerCrane> {
public:
    explicit CrawlerCraneDialogRunner(QWidget* parent) : m_parent(parent) {}
    bool DoModal(SCrawlerCrane& data) override;

private:
    QWidget* m_parent;
};

class TruckCraneDialogRunner : public RecordDialog<STruckCrane> {
public:
    explicit TruckCraneDialogRunner(QWidget* parent) : m_parent(parent) {}
    bool DoModal(STruckCrane& data) override;

private:
    QWidget* m_parent;
};

// The registration modes: the catalogue only, no record.
void RunCrawlerCraneRegistration(QWidget* parent);
void RunTruckCraneRegistration(QWidget* parent);
