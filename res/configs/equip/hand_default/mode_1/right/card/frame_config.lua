local root = {
	endX = -191.00,
	endY = -118.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -144.03,
			posY = -77.75,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -156.45,
			posY = -88.00,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -158.35,
			posY = -95.83,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -191.00,
			posY = -118.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -191.00,
			posY = -118.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -191.00,
			posY = -118.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root