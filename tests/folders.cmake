# Which libraries each test folder links. One line per folder.
kesh_add_test_folder(base KeshKBHWI)
