local root = {
	plistName = "xianxi/ws_kulou_xianxi_left_1.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_left_1_01.png",
			posX = -174.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_1_02.png",
			posX = -174.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_1_03.png",
			posX = -174.50,
			posY = 18.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root