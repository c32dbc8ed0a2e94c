/*
 * Turns a DDEML error number into a fixed English sentence. The work is one switch over the
 * DMLERR_ constants of ddeml.h that returns its text as a new std::string, so it keeps no state
 * and needs no DDEML instance. DdeLinkTransport calls it to put a text beside the number in a
 * failed LinkResult.
 */
#include "link/DdeErrorText.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <ddeml.h>

namespace tessaly {

// The argument may come from DdeInitializeA's return value, from DdeGetLastError or from the
// caller's own choice, such as DMLERR_BUSY for a refused poke. A number outside the list takes the
// default branch, so the text is never empty.
std::string DdeErrorText(unsigned int error) {
  switch (error) {
    case DMLERR_NO_ERROR: return "No error";
    case DMLERR_ADVACKTIMEOUT: return "A request for a synchronous advise transaction has timed out";
    case DMLERR_BUSY: return "The response to the transaction caused the DDE_FBUSY flag to be set";
    case DMLERR_DATAACKTIMEOUT: return "A request for a synchronous data transaction has timed out";
    case DMLERR_DLL_NOT_INITIALIZED: return "A DDEML function was called without first calling DdeInitialize";
    case DMLERR_DLL_USAGE: return "The instance may not perform server transactions";
    case DMLERR_EXECACKTIMEOUT: return "A request for a synchronous execute transaction has timed out";
    case DMLERR_INVALIDPARAMETER: return "A parameter was not validated by the DDEML";
    case DMLERR_LOW_MEMORY: return "A server application is outrunning its client and is using up memory";
    case DMLERR_MEMORY_ERROR: return "A memory allocation has failed";
    case DMLERR_NOTPROCESSED: return "A transaction has failed";
    case DMLERR_NO_CONV_ESTABLISHED: return "The client's attempt to establish a conversation has failed";
    case DMLERR_POKEACKTIMEOUT: return "A request for a synchronous poke transaction has timed out";
    case DMLERR_POSTMSG_FAILED: return "An internal call to the PostMessage function has failed";
    case DMLERR_REENTRANCY: return "A synchronous transaction is already in progress";
    case DMLERR_SERVER_DIED: return "The server terminated before completing a transaction";
    case DMLERR_SYS_ERROR: return "An internal error has occurred in the DDEML";
    case DMLERR_UNADVACKTIMEOUT: return "A request to end an advise has timed out";
    case DMLERR_UNFOUND_QUEUE_ID: return "An invalid transaction identifier was passed to a DDEML function";
    default: return "Unknown DDE error";
  }
}

}  // namespace tessaly
