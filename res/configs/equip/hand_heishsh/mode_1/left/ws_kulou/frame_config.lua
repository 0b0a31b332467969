local root = {
	plistName = "default/ws_kulou_default_left_1.plist",
	frames = {
		{
			frameName = "ws_kulou_default_left_1_01.png",
			posX = -170.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_1_02.png",
			posX = -170.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_left_1_03.png",
			posX = -170.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root