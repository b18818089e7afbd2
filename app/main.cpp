int main() { return 0; } // the window program is being written
