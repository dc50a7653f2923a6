// Users and groups of the system by name, for tests that act as them.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>

#include <vector>

namespace testsupport {

struct UserIds {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups = {};  // the groups it is a member of besides gid
};

// A user of the system by name, with its ids where the name is unknown here
// (a child may take on ids no name has).
inline UserIds SystemUser(const char* name, uid_t uid, gid_t gid)
{
    if (const passwd* user = ::getpwnam(name))
        return {user->pw_uid, user->pw_gid};
    return {uid, gid};
}

inline gid_t SystemGroup(const char* name, gid_t gid)
{
    const group* found = ::getgrnam(name);
    return found ? found->gr_gid : gid;
}

}  // namespace testsupport
