// Benchmarks run unattended: questions are answered Yes and nothing is shown.
#pragma once

#include "messenger.h"

#include <cstdio>

class quietmessenger final : public messenger {
public:
    quietmessenger() : messenger(QStringLiteral("ZARPO")) {}

protected:
    answer question(const QString& text, const QString&) override {
        std::fprintf(stderr, "asked: %s\n", qPrintable(text));
        return answer::yes;
    }
    void message(const QString& text, const QString&) override {
        std::fprintf(stderr, "told: %s\n", qPrintable(text));
    }
    void end(int status) override { std::fprintf(stderr, "ended: %d\n", status); }
};
