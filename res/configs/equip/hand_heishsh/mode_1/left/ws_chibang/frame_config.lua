local root = {
	plistName = "default/ws_chibang_default_left_1.plist",
	frames = {
		{
			frameName = "ws_chibang_default_left_1_01.png",
			posX = -172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_1_02.png",
			posX = -172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_left_1_03.png",
			posX = -172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root