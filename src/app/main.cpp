// The entry program.
int main() {}
