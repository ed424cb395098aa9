#pragma once
// Peers: one play subsystem reaching into another.
#include "shell/RunReport.h"
#include "arcade/Peer.h"
