-- A launch that syncs with the backend, and the house while the synced documents are read again.
launch()
wait(20)
quit()
