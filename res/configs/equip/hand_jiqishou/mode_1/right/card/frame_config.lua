local root = {
	endX = -223.00,
	endY = -132.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -178.75,
			posY = -110.76,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -193.50,
			posY = -117.84,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -208.25,
			posY = -124.92,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -223.00,
			posY = -132.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -223.00,
			posY = -132.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -223.00,
			posY = -132.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root