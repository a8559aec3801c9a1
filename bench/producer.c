/*
 * The plain-write limit: writes BYTES bytes to standard output in blocks of
 * BLOCK bytes straight to write(2), refilling the block before each write as
 * a producer that makes its bytes must. Not part of the program.
 *
 *     producer BYTES BLOCK
 */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        fputs("usage: producer BYTES BLOCK\n", stderr);
        return 2;
    }
    long long left = strtoll(argv[1], NULL, 10);
    size_t block = strtoul(argv[2], NULL, 10);
    char *buffer = malloc(block);
    if (buffer == NULL || block == 0) {
        fputs("producer: no block\n", stderr);
        return 2;
    }
    while (left > 0) {
        size_t size = left < (long long)block ? (size_t)left : block;
        memset(buffer, '/', size);
        for (char *at = buffer; size > 0;) {
            ssize_t written = write(STDOUT_FILENO, at, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0) {
                perror("producer: write");
                return 1;
            }
            at += written;
            size -= (size_t)written;
            left -= written;
        }
    }
    return 0;
}
