#pragma once

namespace tessaly::LinkText {

// Messages and status texts of the game link, word for word.
inline constexpr const char* CannotContact = "Cannot contact Kindlewood application";
inline constexpr const char* ErrorMakingLink = "Error making DDE link with Kindlewood";
inline constexpr const char* ErrorInjecting = "Error injecting macro";
inline constexpr const char* ErrorSending = "Error sending DDE command";
// Returned by RunMacro when the link does not open; it keeps the "Fault: " start that FaultText
// gives the other failures.
inline constexpr const char* FaultInitialising = "Fault: Error initialising DDE link";

inline constexpr const char* Idle = "Idle";
inline constexpr const char* LinkEstablished = "Link established";
inline constexpr const char* Disconnected = "Disconnected";
inline constexpr const char* ConnectionConfirmed = "Connection confirmed";
inline constexpr const char* OperationComplete = "Operation Complete";
// The one-shot macro's own spelling.
inline constexpr const char* OneShotComplete = "Operation complete";
inline constexpr const char* MacroError = "Error during macro operation";
// A command the user stopped; a stored macro's result is "Fault: Cancelled".
inline constexpr const char* Cancelled = "Cancelled";
inline constexpr const char* FaultCancelled = "Fault: Cancelled";
// Asked when the program is to close while a command talks to Kindlewood.
inline constexpr const char* QuitWhileTalking =
    "Tessaly is still talking to Kindlewood. Stop the command and quit?";

}  // namespace tessaly::LinkText
