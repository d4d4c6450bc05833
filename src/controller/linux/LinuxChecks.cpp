// The connection check's findings on Linux: the port's node, its access list, the user's groups,
// the processes that hold it, and the USB serial chips without a port. What the system shows comes
// from the serial library's view of it (SystemView.h); nothing here calls the system itself.
#include "ConnectionCheck.h"
#include "PlatformChecks.h"

#include "serial/EnumPorts.h"
#include "serial/SystemView.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The read (4) and write (2) bits of a permission triplet; opening the port needs both.
constexpr uint16_t ReadWrite = 6;

// Falls back to the numeric gid when there is no lookup or the group is not found, so the
// suggested usermod command may carry a number.
std::string GroupName(uint32_t gid, const TCheckInput& in) {
  const auto group = in.Group ? in.Group(gid) : std::nullopt;
  return group ? group->Name : std::to_string(gid);
}

// Membership as the group database records it, not as the running session holds it. The primary
// gid counts; otherwise the group's member list must name the user. Without a lookup the answer is
// false.
bool InGroupDatabase(uint32_t gid, const TCheckInput& in) {
  if (gid == in.PrimaryGid) return true;
  const auto group = in.Group ? in.Group(gid) : std::nullopt;
  return group && std::find(group->Members.begin(), group->Members.end(), in.UserName) != group->Members.end();
}

// The permission bits of the node's group class: the access list's mask when it has one.
uint16_t GroupClassBits(const TNodeInfo& node, const std::vector<TAclEntry>& acl) {
  // The first group-object entry's permissions are taken as they stand. Without one, the mode's
  // middle triplet is used: mode 0620 gives (0620 >> 3) & 7 = 2, write only.
  for (const auto& e : acl)
    if (e.Tag == TAclEntry::atGroupObj) return e.Perm;
  return (node.Mode >> 3) & 7;
}

// Without a mask entry, 7 leaves every bit through, so plain modes are checked unchanged.
uint16_t Mask(const std::vector<TAclEntry>& acl) {
  for (const auto& e : acl)
    if (e.Tag == TAclEntry::atMask) return e.Perm;
  return 7;
}

// The access list names other users with read and write: udev gives the port to the person at the
// desktop that way (the "uaccess" tag).
bool GivenToDesktopUser(const std::vector<TAclEntry>& acl) {
  return std::any_of(acl.begin(), acl.end(), [&](const TAclEntry& e) {
    // Any named-user entry counts, whatever user it names, once its bits under the mask keep both
    // read and write. Perm 6 with mask 4 gives 4 and does not count.
    return e.Tag == TAclEntry::atUser && (e.Perm & Mask(acl) & ReadWrite) == ReadWrite;
  });
}

TFinding NoPermission(const std::string& path, const TNodeInfo& node, const std::vector<TAclEntry>& acl,
                      const TCheckInput& in) {
  const std::string group = GroupName(node.Gid, in);
  const std::string join = "sudo usermod -aG " + group + " $USER";
  // The group class under the mask must keep both read and write: group bits 6 with mask 7 pass,
  // with mask 4 they do not.
  const bool groupMayOpen = (GroupClassBits(node, acl) & Mask(acl) & ReadWrite) == ReadWrite;
  // Reached only after AccessWay found no way in with the session's groups. A group that may open
  // the port and lists the user therefore points to a session started before the user joined.
  if (groupMayOpen && InGroupDatabase(node.Gid, in))
    return MakeFinding(fkNoPermission,
                       {{Finding::Phrase("You may not open %1 yet: the user \"%2\" is a member of the group \"%3\", but this "
                                "login session started before that and runs without it. Log out and in again, or "
                                "restart the computer."),
                         {path, in.UserName, group}}});
  // Tried before the plain group case, so a port with a named-user entry gets the desktop wording;
  // both wordings end with the usermod command.
  if (GivenToDesktopUser(acl))
    return MakeFinding(fkNoPermission,
                       {{Finding::Phrase("You may not open %1: it is given to the person logged in at the desktop, and this "
                                "program runs in another login (over SSH, or as another user). Start the editor in "
                                "the desktop session, or join the group \"%2\" and log out and in again:"),
                         {path, group}}},
                       {join});
  // The group may open the port, but the database does not list the user.
  if (groupMayOpen)
    return MakeFinding(fkNoPermission,
                       {{Finding::Phrase("You may not open %1: it belongs to the group \"%2\", and the user \"%3\" is not a "
                                "member. Join the group, then log out and in again (group membership is read at "
                                "login):"),
                         {path, group, in.UserName}}},
                       {join});
  // Neither group nor access list opens the port; the ls -l command shows its owner and mode.
  return MakeFinding(fkNoPermission,
                     {{Finding::Phrase("You may not open %1: only its owner may. Unplug the adapter and plug it in again; if "
                              "that does not help, ask the administrator of this computer for access."),
                       {path}}},
                     {"ls -l " + path});
}

TFinding Busy(const std::string& path, const std::vector<TPortHolder>& holders) {
  // ModemManager among the holders gets its own wording and the command that disables it. Here %1
  // is the holders' names and %2 the path.
  const bool modemManager =
      std::any_of(holders.begin(), holders.end(), [](const TPortHolder& h) { return h.Name == "ModemManager"; });
  if (modemManager)
    return MakeFinding(fkBusy,
                       {{Finding::Phrase("%1 has %2 open: ModemManager looks for mobile modems on newly plugged ports for up "
                                "to half a minute. Wait a little and check again. If you use no mobile modem, you "
                                "can also turn it off:"),
                         {HolderNames(holders), path}}},
                       {"sudo systemctl disable --now ModemManager"});
  return MakeFinding(
      fkBusy, {{Finding::Phrase("%1 is in use by another program: %2. Close that program, then check again."),
                {path, HolderNames(holders)}}});
}

TFinding BusyUnseen(const std::string& path, const TCheckInput& in) {
  // Reached when the open failed as busy yet no holder could be found. ModemManager is therefore
  // looked up by process name, not among the port's holders.
  const auto mm = ProcessesNamed("ModemManager", in.ProcDir);
  std::vector<TPhrase> phrases{
      {Finding::Phrase("%1 is in use by another program that this user cannot see. Close the programs that may use serial "
              "ports (terminal programs, another copy of this editor), or let the system name it:"),
       {path}}};
  if (!mm.empty())
    phrases.push_back({Finding::Phrase(" ModemManager is running (%1) and is the likely holder of a newly plugged port; wait "
                              "half a minute and check again."),
                       {HolderNames(mm)}});
  return MakeFinding(fkBusy, std::move(phrases), {"sudo fuser -v " + path});
}

TFinding Gone(const std::string& path, const TCheckInput& in) {
  std::vector<std::string> now;
  // The ports there now are listed from the input's dev, sys and proc folders, so the user can
  // pick a port that came back under another name.
  EnumComPorts(&now, in.DevDir, in.SysDir + "/class/tty", in.ProcDir);
  std::vector<TPhrase> phrases{{Finding::Phrase("%1 is not there any more: the adapter was unplugged, or it came back under "
                                       "another name. Plug it in again and pick its port in the list."),
                                {path}}};
  if (!now.empty()) phrases.push_back(PortsThereNow(now));
  return MakeFinding(fkGone, std::move(phrases));
}

// The adapter's chip and USB ID: "CH340 (1a86:7523)", or "(1a86:7523)" when the chip is not known.
std::string ChipName(const TUsbSerialChip& chip) {
  return (chip.Chip.empty() ? std::string() : chip.Chip + " ") + "(" + chip.Vendor + ":" + chip.Product + ")";
}

// A USB serial chip that is plugged in but has no port: who took it.
TFinding ChipWithoutPort(const TUsbSerialChip& chip, const TCheckInput& in) {
  const auto brltty = ProcessesNamed("brltty", in.ProcDir);
  const auto rules = RulesMatching(in.UdevRulesDirs, "brltty", chip.Vendor, chip.Product);
  // The brltty wording is chosen when brltty runs, when a udev rule in the given folders names
  // brltty for these IDs, or when the device is bound to usbfs.
  if (!brltty.empty() || !rules.empty() || chip.Driver == "usbfs") {
    std::vector<TPhrase> phrases{
        {brltty.empty() ? Finding::Phrase("The USB serial adapter %1 is plugged in but has no port: the braille display service "
                                 "brltty takes it over, as it takes adapters of this chip for braille displays.")
                        : Finding::Phrase("The USB serial adapter %1 is plugged in but has no port: the braille display service "
                                 "brltty (process %2) takes it over, as it takes adapters of this chip for braille "
                                 "displays."),
         {ChipName(chip), brltty.empty() ? "" : std::to_string(brltty.front().Pid)}}};
    if (rules.empty())
      phrases.push_back({Finding::Phrase(" Unless you use a braille display, remove brltty, then unplug the adapter and plug "
                                "it in again:"),
                         {}});
    else
      phrases.push_back({Finding::Phrase(" Unless you use a braille display, remove brltty, or keep it and turn off its rule "
                                "%1, then unplug the adapter and plug it in again:"),
                         {rules.front()}});
    TFinding f = MakeFinding(fkNoPort, std::move(phrases), {"sudo apt remove brltty"});
    // The symlink takes the first matching rule's file name, the text after its last '/'. With no
    // '/', npos + 1 wraps to 0 and the whole name is kept.
    if (!rules.empty())
      f.Commands.push_back("sudo ln -s /dev/null /etc/udev/rules.d/" +
                           rules.front().substr(rules.front().find_last_of('/') + 1));
    return f;
  }
  // No driver is bound: the chip's module is suggested, or usbserial when the module is not known.
  if (chip.Driver.empty())
    return MakeFinding(fkNoPort,
                       {{Finding::Phrase("The USB serial adapter %1 is plugged in but no driver has taken it, so it has no "
                                "port. Load the driver, then unplug the adapter and plug it in again:"),
                         {ChipName(chip)}}},
                       {"sudo modprobe " + (chip.Module.empty() ? std::string("usbserial") : chip.Module)});
  // Some driver other than a serial one is bound; the kernel log's last lines are offered.
  return MakeFinding(fkNoPort,
                     {{Finding::Phrase("The USB serial adapter %1 is plugged in but has no port: the driver \"%2\" has taken "
                              "it instead of a serial driver. Unplug the adapter and plug it in again; the kernel's "
                              "messages tell more:"),
                       {ChipName(chip), chip.Driver}}},
                     {"sudo dmesg | tail -n 20"});
}

}  // namespace

// The folder fields stay as TCheckInput sets them. The group lookup calls GroupById on each use
// and gives nullopt when it fails.
TCheckInput SystemCheckInput() {
  TCheckInput in;
  const TUserInfo user = CurrentUser();
  in.Uid = user.Uid;
  in.Self = user.Pid;
  in.UserName = user.Name;
  in.PrimaryGid = user.PrimaryGid;
  in.SessionGroups = user.SessionGroups;
  in.Group = [](uint32_t gid) -> std::optional<TGroupEntry> {
    TGroupEntry entry;
    if (!GroupById(gid, entry.Name, entry.Members)) return std::nullopt;
    return entry;
  };
  return in;
}

// Checks run in this order: root, owner, named user, owning group, named groups, other. The first
// that applies decides. For uid 1000 outside the owner, with groups {20}, a gid 20 node, mode 0660
// and no access list, the mask is 7, the group class 6, and the result awGroup.
TAccessWay AccessWay(const TNodeInfo& node, const std::vector<TAclEntry>& acl, uint32_t uid,
                     const std::vector<uint32_t>& groups) {
  auto rw = [](unsigned bits) { return (bits & ReadWrite) == ReadWrite; };
  if (uid == 0) return awRoot;
  // The owner is judged by the owner bits alone, with no mask, and never falls through to group or
  // other.
  if (uid == node.Uid) return rw(node.Mode >> 6) ? awOwner : awNone;
  const uint16_t mask = Mask(acl);
  for (const auto& e : acl)
    if (e.Tag == TAclEntry::atUser && e.Id == uid) return rw(e.Perm & mask) ? awAcl : awNone;
  const bool inOwningGroup = std::find(groups.begin(), groups.end(), node.Gid) != groups.end();
  if (inOwningGroup && rw(GroupClassBits(node, acl) & mask)) return awGroup;
  for (const auto& e : acl)
    if (e.Tag == TAclEntry::atGroup && rw(e.Perm & mask) &&
        std::find(groups.begin(), groups.end(), e.Id) != groups.end())
      return awAcl;
  // A member of a group class entry gets no more than the group class, also with other bits set.
  if (inOwningGroup) return awNone;
  // rw(node.Mode) reads the lowest triplet, the other class: 0666 gives awOther, 0660 awNone.
  return rw(node.Mode) ? awOther : awNone;
}

std::vector<TFinding> CheckPort(const std::string& path, const TCheckInput& in) {
  // An empty path, a missing node and a node that is not a character device all count as gone.
  const auto stat = path.empty() ? std::nullopt : StatNode(path);
  if (!stat || !stat->CharDevice) return {Gone(path, in)};
  const TNodeInfo node{stat->Uid, stat->Gid, stat->Mode};
  const auto acl = ReadAccessAcl(path);
  // Checked before the holders, so a port the user may not open gets the permission finding alone.
  if (AccessWay(node, acl, in.Uid, in.SessionGroups) == awNone) return {NoPermission(path, node, acl, in)};
  // The editor's own process is left out, so its own open of the port is not reported as busy.
  const auto holders = OtherHolders(PortHolders(path, in.ProcDir), in.Self);
  if (!holders.empty()) return {Busy(path, holders)};
  return {};
}

std::vector<TFinding> CheckMachine(const TCheckInput& in) {
  std::vector<TFinding> findings;
  // Each candidate port is checked; any finding ends the search before the USB chips are looked
  // at.
  for (const auto& port : CandidatePorts(in.DevDir, in.SysDir + "/class/tty", in.ProcDir))
    for (auto& f : CheckPort(port, in)) findings.push_back(std::move(f));
  if (!findings.empty()) return findings;
  // Only chips that have no tty are reported, each through ChipWithoutPort.
  for (const auto& chip : UsbSerialChips(in.SysDir))
    if (!chip.HasTty) findings.push_back(ChipWithoutPort(chip, in));
  if (findings.empty())
    findings.push_back(MakeFinding(fkNoPort, {{Finding::Phrase("No serial port found, and no USB serial adapter is plugged in. "
                                                      "Plug in the adapter; the port list picks it up within 2 "
                                                      "seconds."),
                                               {}}}));
  return findings;
}

std::vector<TFinding> CheckOpenFailure(const std::string& path, const TPhrases& phrases, const TCheckInput& in) {
  const std::string message = English(phrases);
  auto findings = CheckPort(path, in);
  if (!findings.empty()) return findings;
  // Busy is recognised by strerror(EBUSY)'s text inside the English rendering of the open's
  // phrases. This is tried only after CheckPort found nothing.
  if (message.find(std::strerror(EBUSY)) != std::string::npos) return {BusyUnseen(path, in)};
  return {OpenFailed(path, phrases)};
}


std::vector<TPhrase> ConnectedNote(const std::string& path, const TCheckInput& in) {
  const auto stat = StatNode(path);
  // The note is added only when access comes from a named-user or named-group entry (awAcl);
  // owner, group, other and root access add nothing.
  if (stat && AccessWay({stat->Uid, stat->Gid, stat->Mode}, ReadAccessAcl(path), in.Uid, in.SessionGroups) == awAcl)
    return {{Finding::Phrase(" Access to the port comes from your desktop login (the udev rule gives it to the person at the "
                    "desktop), so no group is needed."),
             {}}};
  return {};
}
