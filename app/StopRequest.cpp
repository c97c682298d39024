#include "app/StopRequest.h"

#include <csignal>
#include <initializer_list>

namespace crowd {
namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) {
    g_stopRequested = 1;
}

}  // namespace

void StopRequest::CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a file being written when the signal comes is written whole
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void StopRequest::Request() {
    g_stopRequested = 1;
}

bool StopRequest::requested() {
    return g_stopRequested != 0;
}

}  // namespace crowd
