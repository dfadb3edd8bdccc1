-- Opens and closes the list of places while the synced catalogue lists thousands of them.
skip_first_run()
launch()
tap_when_ready("TravelButton")
wait(2)
back()
wait(0.5)
quit()
