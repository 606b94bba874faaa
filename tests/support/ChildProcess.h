#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

/// A process that ends with this object, and with the test even if that crashes.
class ChildProcess final : public QProcess
{
public:
    ~ChildProcess() override { killAndWait(); }

    void killAndWait()
    {
        kill();
        waitForFinished();
    }

protected:
    void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGKILL); }
};
