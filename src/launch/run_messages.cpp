/*
 * Builds the texts about the run record: a launch refused because the record could not be written
 * or read or its server still runs, a server ended before it ran, and an earlier run whose end
 * went unseen being finished or not. Each text joins its parts with Paragraphs, so an empty error
 * text leaves no blank gap. The texts only format the paths and errors they are given.
 */
#include "launch/run_messages.h"

#include "install/game_files.h"
#include "install/install_paths.h"
#include "launch/message_text.h"

namespace brennock {

namespace {

// Shared by both unseen-run texts so they name that run in the same words. It begins after "the",
// so each caller can put its own opening in front.
const char kUnseenEnd[] = "last server run started from this installation was not seen to end";

}  // namespace

std::string RecordNotWrittenMessage(const std::string& recordPath, const std::string& error) {
    return Paragraphs(
        {"The server was not launched: the record of the run could not be written "
         "to\n" +
             recordPath,
         error,
         "Without it, the player configuration could not be put back if Brennock "
         "were ended while the server runs. Nothing was changed."});
}

// Unlike the refusals, this text says server.cfg already holds the new settings: it is shown after
// the file was replaced.
std::string ServerNotRecordedMessage(const std::string& recordPath, const std::string& error) {
    return Paragraphs(
        {"The server was not started: the record of the run could not be written "
         "to\n" +
             recordPath,
         error,
         "The server was ended before it ran; the player configuration is as "
         "before. server.cfg already holds the new settings."});
}

std::string RecordUnreadableMessage(const std::string& recordPath, const std::string& error) {
    return Paragraphs(
        {"The server was not launched: the record of an earlier server run from "
         "this installation could not be read:\n" +
             recordPath,
         error,
         "Until it can, Brennock cannot tell whether that server still runs. "
         "Nothing was changed."});
}

// Names the installation directory rather than the record, since the user has to stop that server.
std::string StillRunningMessage(const InstallPaths& paths) {
    return Paragraphs(
        {"The server was not launched: a server started from this installation "
         "is still running.\n" +
             paths.installDir,
         "It must end first: stop it in its console window, then launch again. "
         "Nothing was changed."});
}

// The backup had been copied back when this is shown, so the text reports it as done.
std::string UnseenRunFinishedMessage(const GameFiles& files) {
    return Paragraphs(
        {"Your player configuration has been put back: the " + std::string(kUnseenEnd) +
             ", so unnamedsoldier.cfg may still have held what the server wrote.",
         "Its backup, unnamedsoldier.bak, has been copied over it:\n" + files.playerConfig});
}

std::string UnseenRunNotFinishedMessage(const GameFiles& files, const std::string& error,
                                        bool launching) {
    // Without `launching` the text opens "The last server run started from this installation was
    // not seen to end", with no refusal clause.
    const std::string opening =
        (launching ? "The server was not launched: the " : "The ") + std::string(kUnseenEnd);
    return Paragraphs(
        {opening +
             ", and the player configuration could not be put back: unnamedsoldier.bak "
             "could not be copied over unnamedsoldier.cfg.\n" +
             files.playerConfig,
         error,
         "Your configuration from before that run is in\n" + files.playerBackup +
             "\nBrennock tries again at its next start or launch, and starts no server from "
             "this installation before it has succeeded."});
}

}  // namespace brennock
